#pragma once

#include <memory>

namespace lexivane {

class SettingsHost;
class TMainForm;

// The window's side of each area's host interface: what an area asks of the
// window and of the other areas, answered from the form.
std::unique_ptr<SettingsHost> FormSettingsHost(TMainForm& form);

}  // namespace lexivane
