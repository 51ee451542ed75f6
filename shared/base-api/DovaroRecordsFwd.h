// Records the plug-ins hand to the base plug-in. Each is defined in a header
// of its own by the subsystem that owns it.
#pragma once

class DovaroMaker;
class DovaroMakerList;
class DovaroProductRegistry;
class ProductItemQX;
class DovaroSwatchQXList;
class DovaroSwatchQXItem;
class DovaroDataMergeInfo;
class DovaroOrderRegInfo;
class DovaroTemplateRegInfo;
class DovaroMetaData;
class PostPressMetaData;
class NCRPaperMetaData;
class DovaroMakeMenuPanInfo;
class ShortURLMetaData;
class DovaroAuthenticateInfo;
class DovaroQXTemplateSearch;
class DovaroQXTemplateRegInfo;
class DovaroQXTemplateDelete;
