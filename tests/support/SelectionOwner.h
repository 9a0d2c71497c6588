#pragma once
#include <QByteArray>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

// Another client of the X server that owns the primary selection (what a middle-click pastes) and
// the clipboard, and hands their text to whoever asks, as a program in which a person selected and
// copied text does. Its own thread answers, so that the program under test may wait for the answer
// on its own thread. Once it goes, neither has an owner (unless another client took one).
class SelectionOwner
{
public:
    explicit SelectionOwner(QByteArray text)
        : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect),
          m_text(std::move(text))
    {
        if (!Connected())
            return;
        xcb_connection_t* c = m_connection.get();
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        m_window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        m_clipboard = Atom("CLIPBOARD");
        m_targets = Atom("TARGETS");
        m_utf8 = Atom("UTF8_STRING");
        m_textAtom = Atom("TEXT");
        m_stop = Atom("TARVO_TEST_STOP");
        for (const xcb_atom_t selection : {static_cast<xcb_atom_t>(XCB_ATOM_PRIMARY), m_clipboard})
            xcb_set_selection_owner(c, m_window, selection, XCB_CURRENT_TIME);
        Sync();
        m_answering = std::thread([this] { Answer(); });
    }
    ~SelectionOwner()
    {
        if (!m_answering.joinable())
            return;
        // The answering thread waits for the server's next event: one it sends itself ends it.
        xcb_client_message_event_t stop{};
        stop.response_type = XCB_CLIENT_MESSAGE;
        stop.format = 32;
        stop.window = m_window;
        stop.type = m_stop;
        xcb_send_event(m_connection.get(), 0, m_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&stop));
        xcb_flush(m_connection.get());
        m_answering.join();
        xcb_destroy_window(m_connection.get(), m_window);
        Sync();
    }
    SelectionOwner(const SelectionOwner&) = delete;
    SelectionOwner& operator=(const SelectionOwner&) = delete;

    bool Connected() const { return m_connection && !xcb_connection_has_error(m_connection.get()); }
    // Whether the server names this client's window as the primary selection's and the clipboard's owner.
    bool OwnsBoth() const
    {
        return Connected() && OwnerOf(m_connection.get(), XCB_ATOM_PRIMARY) == m_window
            && OwnerOf(m_connection.get(), m_clipboard) == m_window;
    }

    // The window that owns a selection ("PRIMARY", "CLIPBOARD") now, as the server says;
    // XCB_NONE when none does.
    static xcb_window_t OwnerNow(const char* selection)
    {
        const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> c(xcb_connect(nullptr, nullptr),
                                                                               xcb_disconnect);
        if (xcb_connection_has_error(c.get()))
            return XCB_NONE;
        return OwnerOf(c.get(), AtomOf(c.get(), selection));
    }

private:
    static xcb_atom_t AtomOf(xcb_connection_t* c, const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }
    static xcb_window_t OwnerOf(xcb_connection_t* c, xcb_atom_t selection)
    {
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection),
                                                                               nullptr);
        const xcb_window_t owner = reply ? reply->owner : XCB_NONE;
        std::free(reply);
        return owner;
    }
    xcb_atom_t Atom(const char* name) const { return AtomOf(m_connection.get(), name); }
    void Sync() const
    {
        xcb_connection_t* c = m_connection.get();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

    // Each request for the selections' text: the list of forms it is offered in, or the text
    // itself as UTF-8 or Latin-1 (the test's texts are ASCII); any other form is declined.
    void Answer()
    {
        xcb_connection_t* c = m_connection.get();
        while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
            const uint8_t type = event->response_type & 0x7f;
            const bool stop = type == XCB_CLIENT_MESSAGE
                && reinterpret_cast<xcb_client_message_event_t*>(event)->type == m_stop;
            if (type == XCB_SELECTION_REQUEST)
                Serve(*reinterpret_cast<xcb_selection_request_event_t*>(event));
            std::free(event);
            if (stop)
                return;
        }
    }
    void Serve(const xcb_selection_request_event_t& request)
    {
        xcb_connection_t* c = m_connection.get();
        const xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
        xcb_atom_t answered = property;
        if (request.target == m_targets) {
            const std::array<xcb_atom_t, 4> forms{m_targets, m_utf8, XCB_ATOM_STRING, m_textAtom};
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                                static_cast<uint32_t>(forms.size()), forms.data());
        } else if (request.target == m_utf8 || request.target == XCB_ATOM_STRING || request.target == m_textAtom) {
            const xcb_atom_t form = request.target == m_textAtom ? static_cast<xcb_atom_t>(XCB_ATOM_STRING)
                                                                 : request.target;
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, form, 8,
                                static_cast<uint32_t>(m_text.size()), m_text.constData());
        } else {
            answered = XCB_ATOM_NONE;
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = answered;
        xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
        xcb_flush(c);
    }

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_connection;
    QByteArray m_text;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
    xcb_atom_t m_targets = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
    xcb_atom_t m_textAtom = XCB_ATOM_NONE;
    xcb_atom_t m_stop = XCB_ATOM_NONE;
    std::thread m_answering;
};
