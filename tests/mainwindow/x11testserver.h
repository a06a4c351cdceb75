// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The X server under a pick test, through Qt's own connection: a root window of
// one-device-pixel columns and rows whose colour tells where they lie, and the pointer and the
// left button driven through XTEST as a user's mouse is.
#include <QColor>
#include <QGuiApplication>
#include <QPoint>
#include <QSize>
#include <cstdlib>
#include <vector>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace huebix::testing {

// The colour of the root window's device pixel at p: x and y in the low bytes of red and
// green, their high bits in blue, which is never 0 so that no pixel is the black of a pick
// that has read nothing yet. Unique up to 4096 x 3840 pixels.
inline QColor patternColour(QPoint p)
{
    return QColor(p.x() & 0xFF, p.y() & 0xFF, ((p.x() >> 8) & 0xF) << 4 | (((p.y() >> 8) + 1) & 0xF));
}

// The X server under the test, through Qt's own connection.
class XServer {
public:
    XServer()
    {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            m_connection = x11->connection();
        if (m_connection)
            m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    }

    bool isValid() const { return m_screen != nullptr; }
    QSize size() const { return QSize(m_screen->width_in_pixels, m_screen->height_in_pixels); }

    // Paints the position pattern as the root window's background.
    void paintPattern()
    {
        const QSize s = size();
        const xcb_pixmap_t pixmap = xcb_generate_id(m_connection);
        xcb_create_pixmap(m_connection, m_screen->root_depth, pixmap, m_screen->root, uint16_t(s.width()), uint16_t(s.height()));
        const xcb_gcontext_t gc = xcb_generate_id(m_connection);
        xcb_create_gc(m_connection, gc, pixmap, 0, nullptr);
        constexpr int rowsPerStrip = 16; // within the core request size
        std::vector<uint32_t> strip(size_t(s.width()) * rowsPerStrip);
        for (int top = 0; top < s.height(); top += rowsPerStrip) {
            const int rows = qMin(rowsPerStrip, s.height() - top);
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < s.width(); ++x)
                    strip[size_t(y * s.width() + x)] = patternColour(QPoint(x, top + y)).rgb() & 0xFFFFFFu;
            xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(s.width()), uint16_t(rows), 0,
                          int16_t(top), 0, m_screen->root_depth, uint32_t(s.width() * rows * 4),
                          reinterpret_cast<const uint8_t*>(strip.data()));
        }
        xcb_change_window_attributes(m_connection, m_screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
        xcb_clear_area(m_connection, 0, m_screen->root, 0, 0, 0, 0);
        xcb_free_gc(m_connection, gc);
        xcb_free_pixmap(m_connection, pixmap);
        sync();
    }

    void movePointer(QPoint device)
    {
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_screen->root, int16_t(device.x()),
                            int16_t(device.y()), XCB_NONE);
        sync();
    }
    void leftButton(bool down)
    {
        xcb_test_fake_input(m_connection, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0,
                            0, XCB_NONE);
        sync();
    }
    QPoint pointer() const
    {
        xcb_query_pointer_reply_t* reply =
            xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_screen->root), nullptr);
        const QPoint p = reply ? QPoint(reply->root_x, reply->root_y) : QPoint(-1, -1);
        free(reply);
        return p;
    }
    // Colour masks of the root visual as the pattern assumes them.
    bool hasPlainTrueColour() const
    {
        for (auto d = xcb_screen_allowed_depths_iterator(m_screen); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == m_screen->root_visual)
                    return v.data->red_mask == 0xFF0000u && v.data->green_mask == 0xFF00u && v.data->blue_mask == 0xFFu
                        && xcb_get_setup(m_connection)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        return false;
    }

private:
    void sync() const { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t* m_connection = nullptr;
    const xcb_screen_t* m_screen = nullptr;
};


} // namespace huebix::testing
