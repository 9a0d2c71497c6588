#pragma once
#include <QCursor>
#include <QPixmap>

// The pictures of the filter windows, drawn once and shared by the three windows: the component
// pictures of the slots, horizontal (46 x 18 pixels, the open one 46 x 30) and vertical (turned a
// quarter), in black and greyed; the polarity signs (15 x 15); the update button faces (20 x 17);
// the input and ground terminals; the hand cursor. Elements are drawn on a transparent ground; the open pictures
// are entirely transparent.
class FilterPictures
{
public:
    FilterPictures();

    const QPixmap& imgROrizz() const { return m_rH; }
    const QPixmap& imgRVert() const { return m_rV; }
    const QPixmap& imgLOrizz() const { return m_lH; }
    const QPixmap& imgLVert() const { return m_lV; }
    const QPixmap& imgCOrizz() const { return m_cH; }
    const QPixmap& imgCVert() const { return m_cV; }
    const QPixmap& imgCCOrizz() const { return m_ccH; }
    const QPixmap& imgCCVert() const { return m_ccV; }
    const QPixmap& imgCAOrizz() const { return m_caH; }
    const QPixmap& imgCAVert() const { return m_caV; }
    const QPixmap& imgROrizzGreyed() const { return m_rHGrey; }
    const QPixmap& imgRVertGreyed() const { return m_rVGrey; }
    const QPixmap& imgLOrizzGreyed() const { return m_lHGrey; }
    const QPixmap& imgLVertGreyed() const { return m_lVGrey; }
    const QPixmap& imgCOrizzGreyed() const { return m_cHGrey; }
    const QPixmap& imgCVertGreyed() const { return m_cVGrey; }
    // The preview of an empty reactive slot: an element of either kind, greyed.
    const QPixmap& imgZOrizzGreyed() const { return m_zHGrey; }
    const QPixmap& imgZVertGreyed() const { return m_zVGrey; }
    const QPixmap& imgPlus() const { return m_plus; }
    const QPixmap& imgMinus() const { return m_minus; }
    const QPixmap& imgPlusGreyed() const { return m_plusGrey; }
    const QPixmap& imgMinusGreyed() const { return m_minusGrey; }
    const QPixmap& imgUpdateBlue() const { return m_updateBlue; }
    const QPixmap& imgUpdateRed() const { return m_updateRed; }
    const QPixmap& imgUpdateGreyed() const { return m_updateGrey; }
    const QPixmap& imgPin() const { return m_pin; }
    // The pointing hand the clickable images show, its hot spot at the fingertip.
    const QCursor& HandCursor() const { return m_hand; }

    // The picture of a cell kind (0 to 4) by orientation, black or greyed; a greyed open or short
    // is the plain one. Any other kind gives a null picture.
    const QPixmap& Element(int kind, bool horizontal, bool greyed = false) const;

private:
    QPixmap m_rH, m_rV, m_lH, m_lV, m_cH, m_cV, m_ccH, m_ccV, m_caH, m_caV;
    QPixmap m_rHGrey, m_rVGrey, m_lHGrey, m_lVGrey, m_cHGrey, m_cVGrey, m_zHGrey, m_zVGrey;
    QPixmap m_plus, m_minus, m_plusGrey, m_minusGrey;
    QPixmap m_updateBlue, m_updateRed, m_updateGrey;
    QPixmap m_pin;
    QPixmap m_none;
    QCursor m_hand;
};
