// The two habits of a store: reading a list page by page, and reading again only when something changed.
#pragma once

#include <functional>
#include <optional>

// What a page says of the next one.
struct NextPage {
  enum { Failed, None, At } kind;
  int cursor = 0;

  static NextPage failed() { return {Failed}; }
  static NextPage none() { return {None}; }
  static NextPage at(int cursor) { return {At, cursor}; }
};

// Calls `readPage` for one cursor after another. False when a page fails or a cursor comes round again.
// Gather the rows aside, and replace the store's list only when this returns true.
bool readPages(int firstCursor, const std::function<NextPage(int cursor)>& readPage);

// Raised while a store's copy is out of date; it is assigned and tested like a bool.
//
// A read that failed stays raised, but is not tried again until the player does something: presses, or has a
// screen shown. A list asks for its count several times in one paint, and while the server is out of reach each
// try would block for the whole time-out.
class RereadFlag {
 public:
  constexpr RereadFlag(bool raised = true) : raised_(raised) {}
  RereadFlag& operator=(bool raised) {
    raised_ = raised;
    failedAt_.reset();
    return *this;
  }
  explicit operator bool() const { return raised_; }

  // While raised, calls `read`, and comes down only if that returns true. True when the copy is now current.
  bool refresh(const std::function<bool()>& read);

  // A screen is being shown: each failed read may be tried once more. Presses count by themselves.
  static void newOccasion();

 private:
  bool raised_;
  std::optional<long> failedAt_;  // the occasion of the last failed read
};
