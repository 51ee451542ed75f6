// Basic value types of the host program: integer widths, booleans, error
// codes and the typed IDs (interfaces, classes, implementations, widgets,
// actions, plug-ins, services). Each ID kind is its own C++ type, so a widget
// ID can never be passed where an interface ID is meant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

typedef int8_t int8;
typedef uint8_t uint8;
typedef int16_t int16;
typedef uint16_t uint16;
typedef int32_t int32;
typedef uint32_t uint32;
typedef int64_t int64;
typedef uint64_t uint64;
typedef unsigned char uchar;
typedef int16 bool16;
typedef uint32 OSType;
typedef double PMReal;

enum : bool16 { kFalse = 0, kTrue = 1 };

typedef int32 ErrorCode;
enum : ErrorCode { kSuccess = 0, kFailure = 1, kOutOfMemoryError = 2 };

#ifndef nil
#define nil nullptr
#endif

// A typed 32-bit ID. Tag distinguishes the kinds.
template <class Tag>
class HostID {
public:
    constexpr HostID() : fValue(0) {}
    constexpr explicit HostID(uint32 value) : fValue(value) {}
    constexpr uint32 Get() const { return fValue; }
    constexpr bool operator==(const HostID& o) const { return fValue == o.fValue; }
    constexpr bool operator!=(const HostID& o) const { return fValue != o.fValue; }
    constexpr bool operator<(const HostID& o) const { return fValue < o.fValue; }

private:
    uint32 fValue;
};

struct PMIIDTag {};
struct ClassIDTag {};
struct ImplementationIDTag {};
struct WidgetIDTag {};
struct ActionIDTag {};
struct PluginIDTag {};
struct ServiceIDTag {};

typedef HostID<PMIIDTag> PMIID;
typedef HostID<ClassIDTag> ClassID;
typedef HostID<ImplementationIDTag> ImplementationID;
typedef HostID<WidgetIDTag> WidgetID;
typedef HostID<ActionIDTag> ActionID;
typedef HostID<PluginIDTag> PluginID;
typedef HostID<ServiceIDTag> ServiceID;

// Resource IDs and resource types are plain numbers.
typedef int32 RsrcID;
typedef uint32 RsrcType;

constexpr WidgetID kInvalidWidgetID{0};
constexpr WidgetID kDefaultWidgetId{0};
constexpr ClassID kInvalidClass{0};
constexpr PMIID kInvalidInterfaceID{0};
constexpr ImplementationID kInvalidImpl{0};
constexpr ServiceID kInvalidService{0};

// Four-character codes written as numbers ('VIEW', 'TEXT', ...).
constexpr OSType MakeOSType(char a, char b, char c, char d) {
    return (uint32(uint8(a)) << 24) | (uint32(uint8(b)) << 16) | (uint32(uint8(c)) << 8) | uint32(uint8(d));
}
constexpr RsrcType kViewRsrcType = MakeOSType('V', 'I', 'E', 'W');
constexpr OSType kAnyOSType = MakeOSType('?', '?', '?', '?');
constexpr OSType kTextFileType = MakeOSType('T', 'E', 'X', 'T');
constexpr OSType kCWIECreator = MakeOSType('C', 'W', 'I', 'E');

// Persistent object IDs inside a document database.
typedef uint32 UID;
constexpr UID kInvalidUID = 0;

namespace std {
template <class Tag>
struct hash<HostID<Tag>> {
    size_t operator()(const HostID<Tag>& id) const noexcept { return std::hash<uint32>()(id.Get()); }
};
}  // namespace std
