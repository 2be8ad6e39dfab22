/*
 * Round-trips shared object messages through SharedObjectCodec and feeds it damaged bodies.
 * encode() yields only the body; asMessage() puts it into a Message whose type tells decode()
 * whether it is AMF0 or AMF3. Good input must come back equal field by field, and bad input must
 * give false plus an error text.
 */
#include <gtest/gtest.h>

#include "platform/rtmp/MessageType.h"
#include "platform/rtmp/SharedObjectCodec.h"

using namespace rtmp;

namespace {

using Event = SharedObjectEvent;

// The flag given here must match the one given to encode(), because the choice of encoding travels
// in the message type.
Message asMessage(const QByteArray& payload, bool amf3) {
    return Message{5, amf3 ? MessageType::SharedObjectAmf3 : MessageType::SharedObjectAmf0, 0, 0,
                   payload};
}

}  // namespace

TEST(SharedObjectCodec, EveryEventTypeRoundTripsInBothEncodings) {
    // Holds non-ASCII text and a number, and serves both as a Change value and as a SendMessage
    // argument, so nested maps are covered in both places.
    const QVariantMap record{{u"nickname"_qs, u"名前"_qs}, {u"count"_qs, 3}};
    const SharedObjectMessage sent{
        u"scobjpvx"_qs,
        7,
        true,
        {{Event::Use, {}, {}, {}},
         {Event::UseSuccess, {}, {}, {}},
         {Event::Clear, {}, {}, {}},
         {Event::Change, u"member"_qs, record, {}},
         {Event::RequestChange, u"topic"_qs, u"t"_qs, {}},
         {Event::Success, u"topic"_qs, {}, {}},
         {Event::Remove, u"member"_qs, {}, {}},
         {Event::RequestRemove, u"old"_qs, {}, {}},
         {Event::SendMessage, u"getPublicComment"_qs, {}, {record, u"x"_qs}},
         {Event::Status, {}, {}, {u"SharedObject.BadPersistence"_qs, u"error"_qs}},
         {Event::Release, {}, {}, {}}}};
    for (bool amf3 : {false, true}) {
        SCOPED_TRACE(amf3);
        SharedObjectMessage got;
        QString error;
        // Stops here on failure, since the checks below would otherwise compare a half-filled
        // message.
        ASSERT_TRUE(SharedObjectCodec::decode(
            asMessage(SharedObjectCodec::encode(sent, amf3), amf3), got, error))
            << error.toStdString();
        EXPECT_EQ(got.name, sent.name);
        EXPECT_EQ(got.version, 7u);
        EXPECT_TRUE(got.persistent);
        // Must hold before the loop, which indexes got.events up to the size of sent.events.
        ASSERT_EQ(got.events.size(), sent.events.size());
        for (int i = 0; i < sent.events.size(); ++i) {
            EXPECT_EQ(got.events[i].type, sent.events[i].type);
            EXPECT_EQ(got.events[i].name, sent.events[i].name);
            EXPECT_EQ(got.events[i].value, sent.events[i].value);
            EXPECT_EQ(got.events[i].args, sent.events[i].args);
        }
    }
}

TEST(SharedObjectCodec, MalformedMessagesAreRejected) {
    // A valid start that the later cases extend with one broken event each. Sent as AMF3 it is
    // itself an error, as that form needs a format byte.
    const QByteArray header = QByteArray::fromHex("00017300000000000000000000000000");
    const struct {
        const char* name;
        QByteArray payload;
        bool amf3;
    } cases[] = {
        {"empty", {}, false},
        {"name longer than the body", QByteArray::fromHex("0009"), false},
        {"header cut short", header.left(10), false},
        {"AMF3 without format byte", header, true},
        {"event longer than the body", header + QByteArray::fromHex("04ffffffff00"), false},
        {"change without value", header + QByteArray::fromHex("0400000003000161"), false},
        {"send message without handler", header + QByteArray::fromHex("060000000105"), false},
        {"success without name",
         header + QByteArray::fromHex("0500000001"
                                      "00"),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SharedObjectMessage got;
        QString error;
        EXPECT_FALSE(SharedObjectCodec::decode(asMessage(c.payload, c.amf3), got, error));
        // A caller can report the cause for each rejected body, down to the empty one.
        EXPECT_FALSE(error.isEmpty());
    }
}
