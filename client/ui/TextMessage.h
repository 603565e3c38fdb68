#pragma once
// `textMessage`: a plain text field in the given size and colour, without
// background, at the given place and of the given size, added to parent.
#include <QtGlobal>

class QString;
namespace platform {
class DisplayObject;
class TextField;
}  // namespace platform

namespace ui {

platform::TextField* textMessage(const QString& text, int size, qreal x, qreal y, qreal width, qreal height,
                                 platform::DisplayObject* parent, unsigned colour);

}  // namespace ui
