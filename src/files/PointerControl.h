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
    explicit HourglassPointer(PointerControl& pointer) : pointer_(pointer) { pointer_.SetWait(); }
    ~HourglassPointer() { pointer_.SetDefault(); }
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;

private:
    PointerControl& pointer_;
};
