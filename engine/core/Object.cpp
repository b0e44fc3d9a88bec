/*
 * Hands out rising instance ids and marks the life token dead on destruction.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++), _life(std::make_shared<LifeToken>()) {}

Object::~Object() { _life->alive = false; }

}  // namespace engine
