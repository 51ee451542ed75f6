// The image import providers and their registry on the session: one provider
// for PNG, then one for JPEG, each with a stream test and the image reader.
#include "ImageImport.h"

#include <vector>

#include "CPMUnknown.h"
#include "ImageDecode.h"
#include "PanelCreator.h"
#include "Registry.h"

namespace {

// Class and implementation IDs are separate types, so 0x100730 can serve here both as a class and
// as an implementation.
constexpr ClassID kPNGImportProviderBoss{0x100730};
constexpr ClassID kJPEGImportProviderBoss{0x100731};
constexpr ImplementationID kServiceRegistryImpl{0x100730};
constexpr ImplementationID kPNGImportProviderImpl{0x100731};
constexpr ImplementationID kJPEGImportProviderImpl{0x100732};
constexpr ImplementationID kImageReaderImpl{0x100733};

// The providers of the import service, in registry order.
const ClassID kImportProviders[] = {kPNGImportProviderBoss, kJPEGImportProviderBoss};

// Answers from the fixed kImportProviders table and keeps no state of its own. Query calls hand
// out a new object each time, not a shared provider.
class ServiceRegistryImpl : public CPMUnknown<IServiceRegistry> {
public:
    explicit ServiceRegistryImpl(IPMUnknown* boss) : CPMUnknown<IServiceRegistry>(boss) {}
    int32 GetServiceProviderCount(ServiceID service) const override {
        return service == kImportProviderService ? int32(sizeof kImportProviders / sizeof kImportProviders[0]) : 0;
    }
    IPMUnknown* QueryNthServiceProvider(ServiceID service, int32 index) const override {
        // Also covers the other services: their count is 0, so no index is in range.
        if (index < 0 || index >= GetServiceProviderCount(service)) return nil;
        return Registry::NewObject(kImportProviders[index]);
    }
    IPMUnknown* QueryServiceProviderByClass(ServiceID service, ClassID cls) const override {
        // The dialog creator is found by class only; GetServiceProviderCount reports 0 for its
        // service, so walking by index does not reach it.
        if (service == kDialogCreatorService && cls == kSelectableDialogBoss) return Registry::NewObject(cls);
        for (int32 i = 0; i < GetServiceProviderCount(service); ++i)
            if (kImportProviders[i] == cls) return Registry::NewObject(cls);
        return nil;
    }
};
HOST_IMPLEMENTATION(ServiceRegistryImpl, kServiceRegistryImpl);

// The stream's first bytes, the stream put back where it was.
ImageDecode::Format PeekFormat(IPMStream* stream) {
    if (!stream) return ImageDecode::Format::kUnknown;
    // The position is saved and restored so that the next provider's test, or ReadImage, starts at
    // the same byte.
    const int64 at = stream->Tell();
    uchar head[8] = {};
    int32 got = 0;
    // A transfer may deliver fewer bytes than asked, so the loop goes on until eight are in or the
    // stream gives no more.
    while (got < 8) {
        const int32 n = stream->XferByte(head + got, 8 - got);
        if (n <= 0) break;
        got += n;
    }
    stream->Seek(at, IPMStream::kSeekFromStart);
    // Only the bytes really read are counted: a three-byte stream can still match JPEG, but PNG
    // needs all eight.
    return ImageDecode::Sniff(head, size_t(got));
}

// One class serves both formats, with the format fixed at compile time. A nil stream sniffs as
// kUnknown, which matches neither, so it is refused.
template <ImageDecode::Format F>
class ImportProviderImpl : public CPMUnknown<IImportProvider> {
public:
    explicit ImportProviderImpl(IPMUnknown* boss) : CPMUnknown<IImportProvider>(boss) {}
    int32 TestStream(IPMStream* stream) override { return PeekFormat(stream) == F ? kCanImport : kCannotImport; }
};
using PNGImportProviderImpl = ImportProviderImpl<ImageDecode::Format::kPNG>;
using JPEGImportProviderImpl = ImportProviderImpl<ImageDecode::Format::kJPEG>;
HOST_IMPLEMENTATION(PNGImportProviderImpl, kPNGImportProviderImpl);
HOST_IMPLEMENTATION(JPEGImportProviderImpl, kJPEGImportProviderImpl);

class ImageReaderImpl : public CPMUnknown<IImageReader> {
public:
    explicit ImageReaderImpl(IPMUnknown* boss) : CPMUnknown<IImageReader>(boss) {}
    // Reads from the current position to the end, then decodes in one go. The buffer must hold
    // width * height * 3 bytes, since the picture is blended onto RGB pixels already there. The
    // last parameter is ignored.
    ErrorCode ReadImage(IPMStream* stream, uchar* buffer, int32 width, int32 height, int32) override {
        if (!stream || !buffer || width <= 0 || height <= 0) return kFailure;
        std::vector<uchar> bytes;
        uchar block[64 * 1024];
        for (;;) {
            const int32 n = stream->XferByte(block, int32(sizeof block));
            if (n <= 0) break;
            bytes.insert(bytes.end(), block, block + n);
            // Checked after each block, so an endless stream is dropped at most one 64 KB block
            // past the limit.
            if (bytes.size() > ImageDecode::kMaxFileBytes) return kFailure;
        }
        // The loop ends alike at the end of the data and on an error; the stream state tells them
        // apart, so a partly read file is not decoded.
        if (stream->GetStreamState() == IPMStream::kStreamStateFailure) return kFailure;
        return ImageDecode::DecodeInto(bytes.data(), bytes.size(), buffer, width, height) ? kSuccess : kFailure;
    }
};
HOST_IMPLEMENTATION(ImageReaderImpl, kImageReaderImpl);

// Both provider classes carry the same reader, which sniffs the data again for itself; they differ
// only in the stream test.
HostClassNode gPNGProviderClass(kPNGImportProviderBoss, "kPNGImportProviderBoss", kInvalidClass,
                                {{IID_IIMPORTPROVIDER, kPNGImportProviderImpl}, {IID_IIMAGEREADER, kImageReaderImpl}});
HostClassNode gJPEGProviderClass(kJPEGImportProviderBoss, "kJPEGImportProviderBoss", kInvalidClass,
                                 {{IID_IIMPORTPROVIDER, kJPEGImportProviderImpl},
                                  {IID_IIMAGEREADER, kImageReaderImpl}});
// Puts the registry on the session object, where callers ask for IID_ISERVICEREGISTRY.
HostAddInNode gServiceRegistryAddIn(kSessionBoss, {{IID_ISERVICEREGISTRY, kServiceRegistryImpl}});

}  // namespace
