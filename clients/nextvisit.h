#pragma once
// The client's next visit: his latest order plus his visiting period in days, moved off a weekend to the
// Monday after it.
#include <QDate>

namespace NextVisit {
// An invalid date when the client has no order yet.
QDate from(const QDate& latestOrder, int periodDays);
}  // namespace NextVisit
