#pragma once

namespace quotaro {

// Menus, tooltips, message boxes and scroll bars in the trainer's dark look
// instead of the light default one beside the grey window: one palette per
// kind of control, for the whole application, so that boxes and menus Qt
// makes itself (the answer line's context menu) follow too.
void SetzeDunklesAussehen();

} // namespace quotaro
