#include "panel/HoldToStop.h"

#include "toolkit/Geometry.h"

bool HoldToStop::Sample(std::uint32_t now, bool held, const PixelPoint& cursor)
{
    if (!held) {
        m_holding = false;
        return false;
    }
    if (!m_holding || PointDistance(m_lastPoint, cursor) > HoldStillDistance) {
        m_holding = true;
        m_lastPoint = cursor;
        m_startTick = now;
    }
    return now - m_startTick >= HoldToStopMs;
}
