// COleDateTime: a point in local time as days since 1899-12-30 00:00 (the fraction is the time
// of day); COleDateTimeSpan: the difference of two, in days. Portable.
#pragma once

#include "framework/CString.h"

// The platform's header defines GetCurrentTime() as an old name of GetTickCount(); it would
// rename the member below wherever this header follows that one.
#ifdef GetCurrentTime
#undef GetCurrentTime
#endif

class COleDateTimeSpan {
public:
    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days) : m_span(days) {}

    // Parts of the span, whole days left out of the hours; negative spans count down likewise.
    int GetHours() const;
    int GetMinutes() const;
    int GetSeconds() const;
    // %H, %M and %S give the hours, minutes and seconds with two digits; %% a percent sign;
    // every other character stands as it is.
    CString Format(const char* format) const;

    double m_span = 0.0;
};

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1 };

    COleDateTime() = default;
    explicit COleDateTime(double days) : m_dt(days) {}
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    static COleDateTime GetCurrentTime();
    COleDateTimeSpan operator-(const COleDateTime& other) const { return COleDateTimeSpan(m_dt - other.m_dt); }

    double m_dt = 0.0;
    DateTimeStatus m_status = valid;
};
