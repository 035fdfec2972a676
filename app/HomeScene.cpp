/*
 * Wraps HelloWorld::scene(), so callers need not include the HelloWorld class itself.
 */
#include "app/HomeScene.h"

#include "app/HelloWorld.h"

eng::Scene* homeScene() {
    return HelloWorld::scene();
}
