/*
 * Looks up a bundle by name in the shared static table, then assets by name inside the bundle
 * selected last, so LoadAssetBundle has to succeed before LoadAsset can give a template.
 */
#include "core/bundle_loader.hpp"

#include "core/logger.hpp"

void BundleLoaderController::LoadAssetBundle(std::string_view bundleName)
{
    const auto found = bundles.find(bundleName);
    // An unknown name clears the earlier selection. Map entries stay in place, so the pointer
    // survives later insertions.
    projectBundle = found != bundles.end() ? &found->second : nullptr;
    ChannelLogger::Assert(projectBundle);
}

Template<> BundleLoaderController::LoadAsset(std::string_view assetName) const
{
    const bool exists = projectBundle && projectBundle->contains(assetName);
    ChannelLogger::Assert(exists);
    return exists ? projectBundle->find(assetName)->second : nullptr;
}

std::unique_ptr<BundleLoaderController> BundleLoaderModule::ConstructBundleController(const std::string& bundleName)
{
    ChannelLogger::Log(LoggerChannels::CHANNEL_INITIALIZATION, "Construct loaded for asset bundle: " + bundleName);
    auto controller = std::make_unique<BundleLoaderController>();
    controller->ControllerInit();
    controller->LoadAssetBundle(bundleName);
    return controller;
}
