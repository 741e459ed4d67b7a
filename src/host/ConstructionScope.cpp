/*
 * Opens a construction phase on the current application's scene manager when created and closes it
 * when destroyed.
 */
#include "host/ConstructionScope.hpp"

#include "host/Application.hpp"

namespace host {

ConstructionScope::ConstructionScope() {
    Application::Current().sceneManager().BeginConstruction();
}

ConstructionScope::~ConstructionScope() {
    Application::Current().sceneManager().EndConstruction();
}

} // namespace host
