#pragma once

#include "core/module.hpp"
#include "engine/scene/template.hpp"

#include <map>

// Everything in this game is made in code, so a bundle is a named table of templates instead of a file.
using AssetBundle = std::map<std::string, Template<>, std::less<>>;

class BundleLoaderController : public BaseController
{
public:
    static inline std::map<std::string, AssetBundle, std::less<>> bundles;

    void LoadAssetBundle(std::string_view bundleName);

    // Empty when the bundle or the asset is missing.
    Template<> LoadAsset(std::string_view assetName) const;

private:
    const AssetBundle* projectBundle = nullptr;
};

class BundleLoaderModule : public BaseModule
{
public:
    static std::unique_ptr<BundleLoaderController> ConstructBundleController(const std::string& bundleName);
};
