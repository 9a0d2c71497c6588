#pragma once
#include "graphs/common/GraphColour.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

// The history of a graph: a ring of earlier curve states drawn beneath the curves as traces, each
// lightened by the fade counter of the moment it was captured. Both graphs keep one; they differ
// only in their capacity and in what the counter does once it has fallen to 0.
//
// Storage grows as traces are captured, so a ring that is never used costs nothing; an entry not
// yet captured reads as a default curve.
template <class Curve>
class FadingHistory
{
public:
    enum class FadeAtZero { Stay, RestartAtTwenty };

    FadingHistory(int capacity, FadeAtZero atZero) : m_capacity(capacity), m_atZero(atZero) {}

    // Forgets every entry (they stay stored until overwritten) and starts the fade again.
    void Clear()
    {
        m_position = -1;
        m_fade = 21;
        ++m_generation;
    }
    // Forgets every entry; the fade goes on.
    void Forget()
    {
        m_position = -1;
        ++m_generation;
    }
    // Empties the storage as well, with the counter at 0: the state of a new graph.
    void Reset()
    {
        m_entries.clear();
        m_sources.clear();
        m_position = -1;
        m_fade = 0;
        ++m_generation;
    }

    // Copies the curve into the next entry (after the last one, the first again), lightened by
    // five times the fade counter; `source` remembers which curve it was.
    void Capture(const Curve& curve, int source) { Capture(curve, source, m_fade); }
    // The same, lightened by a fade counter kept elsewhere.
    void Capture(const Curve& curve, int source, int fade)
    {
        int position = m_position + 1;
        if (position >= m_capacity)
            position = 0;
        const auto slot = static_cast<std::size_t>(position);
        if (slot >= m_entries.size()) {
            m_entries.resize(slot + 1);
            m_sources.resize(slot + 1);
        }
        m_entries[slot] = curve;
        m_entries[slot].Color = AdjustBrightness(curve.Color, 5 * fade);
        m_sources[slot] = static_cast<std::int16_t>(source);
        m_position = position;
        ++m_generation;
    }

    // The counter falls by one at every redraw; below 0 it stays at 0 or restarts at 20.
    void StepFade()
    {
        if (m_atZero == FadeAtZero::Stay) {
            if (m_fade > 0)
                --m_fade;
        } else if (--m_fade < 0) {
            m_fade = 20;
        }
    }

    int Capacity() const { return m_capacity; }
    // The newest entry; entries 0 to Position are drawn, oldest index first. -1 when empty.
    int Position() const { return m_position; }
    int Fade() const { return m_fade; }
    // Changes whenever the set of traces changes (a capture, a clearing), so that a drawing of
    // them can be kept until then.
    std::uint64_t Generation() const { return m_generation; }

    // How many entries were captured after the state (generation, position) without anything
    // drawn then being forgotten or overwritten, so that a drawing of that state only needs them
    // added on top; -1 when it must be drawn anew. Every capture raises the generation and the
    // position by one and every clearing raises the generation alone, so a clearing or a wrap of
    // the ring always leaves the position behind the generation.
    static int EntriesAppended(std::uint64_t fromGeneration, int fromPosition, std::uint64_t toGeneration,
                               int toPosition)
    {
        if (toGeneration < fromGeneration || toPosition < fromPosition)
            return -1;
        const auto appended = static_cast<std::uint64_t>(toPosition - fromPosition);
        return toGeneration - fromGeneration == appended ? static_cast<int>(appended) : -1;
    }

    const Curve& Entry(int index) const
    {
        static const Curve none{};
        const auto slot = Slot(index);
        return slot < m_entries.size() ? m_entries[slot] : none;
    }
    Curve& Entry(int index)
    {
        const auto slot = Slot(index);
        if (slot >= m_entries.size()) {
            m_entries.resize(slot + 1);
            m_sources.resize(slot + 1);
        }
        return m_entries[slot];
    }
    int Source(int index) const
    {
        const auto slot = Slot(index);
        return slot < m_sources.size() ? m_sources[slot] : 0;
    }

private:
    std::size_t Slot(int index) const
    {
        if (index < 0 || index >= m_capacity)
            throw std::out_of_range("history entry outside the ring");
        return static_cast<std::size_t>(index);
    }

    int m_capacity;
    FadeAtZero m_atZero;
    std::vector<Curve> m_entries;
    std::vector<std::int16_t> m_sources;
    int m_position = -1;
    int m_fade = 0;
    std::uint64_t m_generation = 0;
};
