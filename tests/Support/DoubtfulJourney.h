#pragma once

#include "tests/Support/Journey.h"

#include <array>

namespace VEXO::Tests {

/// How a request that changes something fails to bring back its answer, and whether the server carried it out.
struct LostAnswer {
    const char* Name;
    /// Before the request: how the server will take it.
    void (*Before)(Sandbox::TestSandbox&, std::string_view route);
    /// After the client has given up on it.
    void (*After)(Sandbox::TestSandbox&);
    bool IsCarriedOut;

    friend void PrintTo(const LostAnswer& lost, std::ostream* out) { *out << lost.Name; }
};

/// The connection reset as the request arrives; the request run and its connection closed before a byte of the answer;
/// run and its answer broken off after the head; held past the client's time-out and then run.
extern const std::array<LostAnswer, 4> LostAnswers;

/// A request that changes something, and how the player would have seen its answer.
struct DoubtfulRequest {
    const char* Route;
    /// The control whose tap sends it, once the journey has come to it; null for one that no path names (a row of a
    /// list), which the journey's `Pressed` finds.
    const char* Button;
    /// The screen or popup, or a text, that shows what was done; empty where nothing shows it but the counts.
    std::string Shown;
    /// How many requests of the route the tap asks for, one after another, such as two orders of a card: the first
    /// meets the fault, and those behind it may go or fail unsent. None of them goes twice.
    std::size_t Asked = 1;
};

/// Plays a request that changes something under each `LostAnswers`, and holds the client to one rule: the request goes
/// out once, whatever its connection does; the player reads that it may have gone through and that the game is finding
/// out, never that it should be tried again; then, without a tap, what the server did, as its answer would have shown
/// it, or that it was not carried out and may be tried again; the client's holdings are the server's; and the screen
/// can be left.
class DoubtfulJourney : public Journey {
protected:
    /// A tap that does not wait for the answers that the server holds back, as `Tap` does.
    void PressNow(const std::string& path);
    void PressNow(const Node& control);
    /// A notice on top: a message, or that of a change being found out, which a tap puts away.
    static bool IsNoticeUp();
    /// The first squad of the client whose record is not the server's, or nothing.
    std::string SquadsApart();

    /// From where the journey has come to, sends the request and checks all of the above; then `ExpectOnTheAccount`,
    /// when a step has set it.
    void TryLosing(const DoubtfulRequest& request, const LostAnswer& lost);

    Sandbox::TestUser User;
    /// Of a request whose `Button` is null: the control whose tap sends it.
    std::function<Node()> Pressed;
    /// Of a request whose step sets it: what the account must hold once the client has found out what came of it.
    std::function<void(bool isCarriedOut)> ExpectOnTheAccount;
    /// Of an outcome that holds the player until it is dealt with, such as rewards still to be chosen: how the player
    /// moves on from it before the way home is looked for.
    std::function<void(bool isCarriedOut)> LeaveTheOutcome;
    /// How many notices the player confirms at most: that of a change not carried out; a step that opens a notice of
    /// its own as the outcome adds one.
    int MostNotices = 1;
    /// Off for a request whose flow tells its lost answer in a notice of its own, such as a PIN's change.
    bool TellsFindingOut = true;
    /// Off for a step before the hub, such as the founding of a club, whose `ExpectOnTheAccount` finds its own way on.
    bool LeadsHome = true;
    /// How long the player may wait for the outcome once the client has given up: long enough for the account's late
    /// reloads; a step whose outcome plays for a while before it shows adds that.
    TimeSpan FindingOut = 60_s;

private:
    void Press(const Node& control);
};

/// The name of a case of `testing::Combine(testing::ValuesIn(ROWS), testing::ValuesIn(LostAnswers))`, for rows with a
/// `Name`.
template <class Row>
std::string DoubtfulCaseName(const testing::TestParamInfo<std::tuple<Row, LostAnswer>>& info) {
    return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).Name;
}

} // namespace VEXO::Tests
