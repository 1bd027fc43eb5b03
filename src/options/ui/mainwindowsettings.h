#pragma once
// What the options dialog's Save changes on the main window: its background
// picture and the alignment of its four input slots.
#include "options/logic/settings.h"

class QImage;

namespace options {

class MainWindowSettings {
public:
    virtual ~MainWindowSettings() = default;
    virtual void setBackgroundPicture(const QImage& picture) = 0;
    virtual void setSlotAlignment(SlotAlignment alignment) = 0;
};

} // namespace options
