#pragma once

// The mouse pointer while files are read and written: the hourglass, and back to normal.
class PointerControl
{
public:
    virtual ~PointerControl() = default;
    virtual void SetWait() = 0;
    virtual void SetDefault() = 0;
};

// Shows the hourglass for its lifetime.
class HourglassPointer
{
public:
    explicit HourglassPointer(PointerControl& pointer) : m_pointer(pointer) { m_pointer.SetWait(); }
    ~HourglassPointer() { m_pointer.SetDefault(); }
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;

private:
    PointerControl& m_pointer;
};
