// The event the scripted user and the host's own row clicks hand to event
// handlers: a mouse, key or wheel event at a global point, with nothing
// behind it from a real window system.
#pragma once

#include "EventHandler.h"

class HostEvent : public IEvent {
public:
    HostEvent(EventType type, PMPoint where, int32 clicks = 0, char16_t key = 0, bool modifier = false,
              PMPoint wheel = PMPoint())
        : fType(type), fWhere(where), fClicks(clicks), fKey(key), fModifier(modifier), fWheel(wheel) {}
    EventType GetType() const override { return fType; }
    PMPoint GlobalWhere() const override { return fWhere; }
    void* GetSystemEvent() const override { return nil; }
    char16_t GetChar() const override { return fKey; }
    bool16 ModifierKeyDown() const override { return fModifier; }
    PMPoint GetWheelDelta() const override { return fWheel; }
    int32 GetClickCount() const override { return fClicks; }
    void SetHandled(bool16 handled) override { fHandled = handled; }
    bool16 IsHandled() const override { return fHandled; }

private:
    EventType fType;
    PMPoint fWhere;
    int32 fClicks;
    char16_t fKey;
    bool fModifier;
    PMPoint fWheel;
    bool16 fHandled = kFalse;
};
