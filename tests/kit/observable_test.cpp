/*
 * Checks the contract of Observable: the order listeners are called in, which answer a query
 * returns, and what happens when the set changes while it is firing. One template serves both
 * uses, and the ObserverType decides whether Observable<int> passes an int to listeners or asks
 * answerers for one. Subscribers are added and removed with Bind, or with a Delegate carrying an
 * explicit id, and matched by identity. Listeners write to the shared `calls`, which a test clears
 * before it relies on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "kit/events/observable.h"

namespace {

using PellunKit::Events::Bind;
using PellunKit::Events::InvalidOperationError;
using PellunKit::Events::Observable;
using PellunKit::Events::ObserverType;

std::vector<std::string> calls;

struct Listener {
    std::string name;
    void Heard() { calls.push_back(name); }
    void HeardInt(int v) { calls.push_back(name + std::to_string(v)); }
    // The length of the name serves as the answer, so the number tells who answered: "long" gives
    // 4 and "s" gives 1.
    int Answer() { return static_cast<int>(name.size()); }
    bool Check(int v) { return v > 0; }
};

TEST(ObservableTest, SlotsFollowSubscriptionAndReuseTheLastVacated) {
    calls.clear();
    Observable<> e;
    Listener a{"A"}, b{"B"}, c{"C"}, d{"D"}, e1{"E"}, f{"F"};
    e += Bind(&a, &Listener::Heard);
    e += Bind(&b, &Listener::Heard);
    e += Bind(&c, &Listener::Heard);
    e += Bind(&a, &Listener::Heard);  // the same subscriber again: no second entry
    // A freshly made binding removes the earlier one, since object and method are compared. B
    // leaves slot 1, D moves into it, and the call order becomes A, D, C and not A, C, D.
    e -= Bind(&b, &Listener::Heard);
    e += Bind(&d, &Listener::Heard);
    e.Fire();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "D", "C"}));

    // An emptied set numbers its slots from the start again.
    for (Listener* l : {&a, &d, &c}) e -= Bind(l, &Listener::Heard);
    e -= Bind(&b, &Listener::Heard);  // never there: nothing happens
    // The loop vacated slots 0, 1 and 2 in that order. If they were still reused last first, E
    // would get slot 2 and F slot 1, and F would be heard before E.
    e += Bind(&e1, &Listener::Heard);
    e += Bind(&f, &Listener::Heard);
    calls.clear();
    e.Fire();
    EXPECT_EQ(calls, (std::vector<std::string>{"E", "F"}));
}

TEST(ObservableTest, QueriesTakeTheFirstAnswerOrTheDefault) {
    Observable<int> q(ObserverType::Callback);
    // Without an answerer a query gives the value-initialised result, 0 here and false for the
    // bool below.
    EXPECT_EQ(q.Fire(), 0);
    Listener longer{"long"}, shorter{"s"};
    q += Bind(&longer, &Listener::Answer);
    q += Bind(&shorter, &Listener::Answer);
    EXPECT_EQ(q.Fire(), 4);
    q -= Bind(&longer, &Listener::Answer);
    EXPECT_EQ(q.Fire(), 1);

    Observable<int, bool> withArgument;
    EXPECT_FALSE(withArgument.Fire(5));
    withArgument += Bind(&longer, &Listener::Check);
    EXPECT_TRUE(withArgument.Fire(5));
    EXPECT_FALSE(withArgument.Fire(-1));
}

TEST(ObservableTest, WrongKindIsRefusedWithAWarning) {
    std::vector<std::string> warnings;
    eng::log::SetSink([&](eng::LogLevel level, const std::string& m) {
        if (level == eng::LogLevel::Warning) warnings.push_back(m);
    });
    Listener l{"L"};
    Observable<int> payload(ObserverType::Parameter);
    payload += Bind(&l, &Listener::Answer);
    EXPECT_EQ(payload.AnswererCount(), 0u);
    Observable<int> query(ObserverType::Callback);
    query += Bind(&l, &Listener::HeardInt);
    EXPECT_EQ(query.ListenerCount(), 0u);
    // The sink refers to the local `warnings`, so it is taken off before the ASSERT below, which
    // can leave the test early.
    eng::log::SetSink(nullptr);
    ASSERT_EQ(warnings.size(), 2u);
    // The message names the kind that was offered first and the kind the observable takes second.
    EXPECT_NE(warnings[0].find("type 'Callback', type must be 'Parameter'"), std::string::npos);
    EXPECT_NE(warnings[1].find("type 'Parameter', type must be 'Callback'"), std::string::npos);
}

struct SelfRemover {
    Observable<>* e;
    int count = 0;
    void Heard() {
        // Counted before the removal, so the count shows that the listener ran even though Fire
        // ends with an error.
        ++count;
        *e -= PellunKit::Events::Bind(this, &SelfRemover::Heard);
    }
};

TEST(ObservableTest, ChangingTheSetDuringAFireEndsItWithAnError) {
    Observable<> e;
    SelfRemover only{&e};
    e += Bind(&only, &SelfRemover::Heard);
    EXPECT_THROW(e.Fire(), InvalidOperationError);  // even as the only listener
    EXPECT_EQ(only.count, 1);

    calls.clear();
    SelfRemover first{&e};
    Listener later{"later"};
    e += Bind(&first, &SelfRemover::Heard);
    e += Bind(&later, &Listener::Heard);
    EXPECT_THROW(e.Fire(), InvalidOperationError);
    EXPECT_TRUE(calls.empty());  // the listener after the change is skipped
    // The removal itself held although Fire threw: were either SelfRemover still in the set, this
    // call would throw again.
    e.Fire();                    // the set is sound afterwards
    EXPECT_EQ(calls, (std::vector<std::string>{"later"}));
}

// An answerer that unsubscribes itself while it answers, and then still reads what it holds. The text is long
// enough to live outside the callable, so reading it after the set dropped the callable would read freed memory.
TEST(ObservableTest, AnAnswererMayLeaveItsSetWhileItAnswers) {
    using PellunKit::Events::Delegate;
    using PellunKit::Events::DelegateId;
    const std::string held(200, 'a');
    int owner = 0;
    // Lambdas cannot be compared, so the id stands for the subscriber. Only the address of `owner`
    // is used, not its value.
    const DelegateId id{&owner, {}};

    Observable<std::string> query(ObserverType::Callback);
    query += Delegate<std::string()>(
        [&query, id, held] {
            // A delegate without a callable is enough for the removal, because the id alone is
            // matched.
            query -= Delegate<std::string()>(nullptr, id);
            return held;
        },
        id);
    // Unlike a listener, an answerer that changes the set causes no error: its answer is still
    // returned, and it is gone afterwards.
    EXPECT_EQ(query.Fire(), held);
    EXPECT_EQ(query.AnswererCount(), 0u);

    Observable<int, std::string> withArgument;
    withArgument += Delegate<std::string(int)>(
        [&withArgument, id, held](int n) {
            withArgument -= Delegate<std::string(int)>(nullptr, id);
            return held.substr(0, static_cast<size_t>(n));
        },
        id);
    EXPECT_EQ(withArgument.Fire(3), "aaa");
    EXPECT_EQ(withArgument.AnswererCount(), 0u);
}

TEST(ObservableTest, ClearEmptiesBothSetsAndPayloadsArrive) {
    calls.clear();
    Observable<int> e(ObserverType::Parameter);
    Listener a{"a"};
    e += Bind(&a, &Listener::HeardInt);
    e.Fire(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7"}));
    e.ClearAllListeners();
    // `calls` is not cleared in between, so a size still at 1 means the 8 reached nobody.
    e.Fire(8);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
