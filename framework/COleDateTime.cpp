#include "framework/COleDateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

constexpr double SecondsPerDay = 86400.0;

// Days from 1970-01-01 to the given civil date (proleptic Gregorian calendar).
long DaysFromCivil(int year, int month, int day)
{
    year -= month <= 2;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// 1899-12-30 is 25569 days before 1970-01-01.
constexpr long DaysBefore1970 = 25569;

// The span's whole seconds, rounded to the nearest second so that 0.999999 s shows as 1.
long long SpanSeconds(double days) { return std::llround(days * SecondsPerDay); }

} // namespace

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
    : m_dt(static_cast<double>(DaysFromCivil(year, month, day) + DaysBefore1970) +
           (hour * 3600.0 + minute * 60.0 + second) / SecondsPerDay)
{
}

COleDateTime COleDateTime::GetCurrentTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec);
}

int COleDateTimeSpan::GetHours() const { return static_cast<int>(SpanSeconds(m_span) / 3600 % 24); }
int COleDateTimeSpan::GetMinutes() const { return static_cast<int>(SpanSeconds(m_span) / 60 % 60); }
int COleDateTimeSpan::GetSeconds() const { return static_cast<int>(SpanSeconds(m_span) % 60); }

CString COleDateTimeSpan::Format(const char* format) const
{
    CString text;
    for (const char* p = format; p && *p; ++p) {
        if (*p != '%' || !p[1]) {
            text += *p;
            continue;
        }
        ++p;
        char digits[8];
        switch (*p) {
        case 'H':
            std::snprintf(digits, sizeof(digits), "%02d", GetHours());
            text += digits;
            break;
        case 'M':
            std::snprintf(digits, sizeof(digits), "%02d", GetMinutes());
            text += digits;
            break;
        case 'S':
            std::snprintf(digits, sizeof(digits), "%02d", GetSeconds());
            text += digits;
            break;
        default:
            text += *p;
        }
    }
    return text;
}
