#pragma once
#include "engine/AppState.h"
#include "graphs/common/painting/GraphHost.h"
#include "platform/QtClipboard.h"
#include "platform/QtColourPicker.h"
#include "platform/QtFileChooser.h"
#include "platform/QtMessageBoxService.h"
#include "platform/QtModalPresenter.h"

// The platform's dialogs and clipboard with flags of its own, for a graph whose host gave it
// nothing: such a graph still works, and its dialogs simply do not take part in the program's
// modal-dialog flag.
class StandaloneGraphHost
{
public:
    GraphHost Host() { return {&m_state, &m_files, &m_messages, &m_clipboard, &m_colours, &m_modal}; }
    // The partial host with every missing service taken from here.
    GraphHost CompleteHost(const GraphHost& partial)
    {
        const GraphHost own = Host();
        return {
            partial.state ? partial.state : own.state,          partial.files ? partial.files : own.files,
            partial.messages ? partial.messages : own.messages, partial.clipboard ? partial.clipboard : own.clipboard,
            partial.colours ? partial.colours : own.colours,    partial.modal ? partial.modal : own.modal};
    }

private:
    AppState m_state;
    QtFileChooser m_files;
    QtMessageBoxService m_messages;
    QtClipboard m_clipboard;
    QtColourPicker m_colours;
    QtModalPresenter m_modal;
};
