#include "app/services/ServerData.h"

namespace app {

void ServerData::Refresh() {}
void ServerData::Stop() {}
bool ServerData::IsRefreshing() { return false; }

}  // namespace app
