/*
 * Splits wall-clock times into their fields with std::chrono, and turns Qt's times into the
 * zone-free count of milliseconds in DateTime. The clock follows the device until a time is set;
 * that time is stored with the engine time of the moment, and later readings add the engine time
 * passed since.
 */
#include "engine/calendar.h"

#include <QDateTime>
#include <QTimeZone>

#include "engine/checked.h"
#include "engine/time.h"

namespace engine {
namespace {

using namespace std::chrono;

struct Detached {
  DateTime time;
  Seconds at;
};
std::optional<Detached> detached;

// Rounds down, not toward zero, so times before 1970 keep their day: -1 ms belongs to 1969-12-31.
sys_days dayOf(DateTime time) { return sys_days(floor<days>(time.sinceEpoch)); }
hh_mm_ss<milliseconds> clockOf(DateTime time) { return hh_mm_ss(time - time.date()); }

// Adding the offset gives what the clock shows: midnight UTC at an offset of 28800 seconds reads
// 08:00.
DateTime reading(const QDateTime& time) {
  return {milliseconds(time.toMSecsSinceEpoch()) + seconds(time.offsetFromUtc())};
}

}  // namespace

DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
  const QDateTime time(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
  // QDateTime replaces an invalid time with midnight if the date is valid, so hour 25 needs a test
  // of its own.
  if (!time.isValid() || !QTime::isValid(hour, minute, second)) {
    fail("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
  }
  return reading(time);
}

int DateTime::year() const { return int(year_month_day(dayOf(*this)).year()); }
int DateTime::month() const { return unsigned(year_month_day(dayOf(*this)).month()); }
int DateTime::day() const { return unsigned(year_month_day(dayOf(*this)).day()); }
int DateTime::hour() const { return clockOf(*this).hours().count(); }
int DateTime::minute() const { return clockOf(*this).minutes().count(); }
int DateTime::second() const { return clockOf(*this).seconds().count(); }
int DateTime::weekday() const { return std::chrono::weekday(dayOf(*this)).c_encoding(); }
DateTime DateTime::date() const { return {floor<days>(sinceEpoch)}; }

DateTime calendar::now() {
  if (!detached) return reading(QDateTime::currentDateTime());
  return detached->time + round<milliseconds>(time::real() - detached->at);
}

void calendar::set(DateTime time) { detached = {time, time::real()}; }

DateTime calendar::inZone(DateTime local, const std::string& zone) {
  const QTimeZone target(QByteArray::fromStdString(zone));
  if (!target.isValid()) fail("unknown time zone {}", zone);
  auto time = QDateTime::fromMSecsSinceEpoch(local.sinceEpoch.count(), Qt::UTC);
  // Keeps the date and time shown but declares them local, so the conversion starts from the
  // device's zone.
  time.setTimeSpec(Qt::LocalTime);
  return reading(time.toTimeZone(target));
}

}  // namespace engine
