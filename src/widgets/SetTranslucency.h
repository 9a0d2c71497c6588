#pragma once

class MessageBoxService;
class QWidget;

// Makes the whole window translucent: opacity 0 (invisible) to 255 (opaque). Where the windowing
// system cannot show it the window stays opaque and as it was, and the call returns false, after
// telling the user through `report` when one is given (a caller that fades a window passes it only
// once, so that the user is not told at every step).
bool SetTranslucency(QWidget& window, int opacity, MessageBoxService* report = nullptr);

// Whether the windowing system the program runs on shows a window's opacity.
bool PlatformHasWindowOpacity();
