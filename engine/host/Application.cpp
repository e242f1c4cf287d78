/*
 * Keeps a pointer to the application constructed last and clears it when that same object is
 * destroyed.
 */
#include "engine/host/Application.h"

namespace vorla {
namespace {

Application* runningApplication = nullptr;

}  // namespace

Application* Application::getInstance() {
    return runningApplication;
}

Application::Application() {
    runningApplication = this;
}

Application::~Application() {
    if (runningApplication == this) runningApplication = nullptr;
}

}  // namespace vorla
