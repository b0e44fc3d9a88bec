#include "app/services/AppReviewsHandler.h"

namespace app {

namespace {
bool s_isRunning = false;
}

void AppReviewsHandler::Run() { s_isRunning = true; }
void AppReviewsHandler::Stop() { s_isRunning = false; }
bool AppReviewsHandler::IsRunning() { return s_isRunning; }

}  // namespace app
