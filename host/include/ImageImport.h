// Image import: the session's service registry lists the image import
// providers (service 0x7301) in registry order; a provider tests a stream for
// its format (import interface 0x7301) and reads it into a caller's raster
// (image reader 0x730E). PNG and JPEG are read.
#pragma once

#include "HostIDs.h"
#include "IPMStream.h"
#include "IPMUnknown.h"

constexpr PMIID IID_IIMPORTPROVIDER{0x7301};
constexpr PMIID IID_IIMAGEREADER{0x730E};
constexpr ServiceID kImportProviderService{0x7301};

// On the session (IID 0x120): the providers of a service.
class IServiceRegistry : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISERVICEREGISTRY;
    virtual int32 GetServiceProviderCount(ServiceID service) const = 0;
    // The provider at index (0-based, registry order) as an object, with one
    // reference, or nil past the end.
    virtual IPMUnknown* QueryNthServiceProvider(ServiceID service, int32 index) const = 0;
    // The provider of the service for a class (the dialog-creator service
    // for the selectable dialog's class), with one reference, or nil.
    virtual IPMUnknown* QueryServiceProviderByClass(ServiceID service, ClassID cls) const = 0;
};

class IImportProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IIMPORTPROVIDER;
    enum { kCannotImport = 0, kMightImport = 1, kCanImport = 2 };
    // Looks at the start of the stream; the stream is left where it was.
    virtual int32 TestStream(IPMStream* stream) = 0;
};

class IImageReader : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IIMAGEREADER;
    // Reads the stream's image into buffer, width x height pixels of 24-bit
    // RGB in rows of 3 x width bytes: the image is scaled to fit, kept in
    // proportion and centred; pixels it does not cover keep their value, and
    // transparent parts are laid over them. Never writes more than
    // 3 x width x height bytes. kFailure for undecodable data, an image of
    // absurd dimensions, a nil buffer or a size <= 0. flags: 0.
    virtual ErrorCode ReadImage(IPMStream* stream, uchar* buffer, int32 width, int32 height, int32 flags) = 0;
};
