#pragma once
// The design of every screen as data: its designed size and its named children.
// platform::ScreenBuilder turns a ScreenDesign into display objects.
#include "platform/ScreenDesign.h"

namespace layout {

using Kind = platform::ControlKind;
using Align = platform::Align;
using platform::Center;
using platform::Left;
using platform::Right;
using Control = platform::Control;
using ScreenDesign = platform::ScreenDesign;

// The eighteen screens, in the order of the screen registry.
const std::vector<ScreenDesign>& screens();
const ScreenDesign* findScreen(const QString& name);

}  // namespace layout
