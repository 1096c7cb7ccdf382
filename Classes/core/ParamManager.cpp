/*
 * Builds the shared flag holder on the first call.
 */
#include "core/ParamManager.h"

namespace vexhold {

ParamManager* ParamManager::getInstance() {
    static ParamManager instance;
    return &instance;
}

}  // namespace vexhold
