/*
 * Keeps one list of handlers for the whole process and calls those whose name matches, in the
 * order they were added. Each entry holds its owner's life token weakly, so it lapses without
 * being unregistered.
 */
#include "engine/Notifications.h"

#include <string>

#include "engine/scene/Node.h"

namespace engine::notifications {
namespace {

struct Observer {
    std::string name;
    std::weak_ptr<void> life;
    std::function<void()> handler;
};

std::vector<Observer>& observers() {
    static std::vector<Observer> all;
    return all;
}

}  // namespace

void observe(std::string_view name, Node& owner, std::function<void()> handler) {
    std::erase_if(observers(), [](const Observer& observer) { return observer.life.expired(); });
    observers().push_back({std::string(name), owner.lifeToken(), std::move(handler)});
}

void post(std::string_view name) {
    // A handler may add observers.
    const auto present = observers();
    for (const Observer& observer : present) {
        // Checked just before the call, as an earlier handler may have ended this owner's life.
        if (observer.name == name && !observer.life.expired()) observer.handler();
    }
}

}  // namespace engine::notifications
