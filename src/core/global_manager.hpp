#pragma once

#include "core/module.hpp"

// Modules in the order they were registered. One whose scene object has gone is passed over.
class ModulesListController : public BaseController
{
public:
    void ControllerInit() override;
    void ControllerUpdate() override;
    void ControllerDestroy() override;

    void RegisterModule(Ref<IModule> module);
    bool UnredisterModule(const IModule& module);
    Ref<IModule> GetModule(const std::type_info& type) const;

private:
    std::vector<Ref<IModule>> modules;
};

// The module registry. `autoInit` runs a module's ModuleInit before it is registered.
class GlobalManager : public BaseModule
{
public:
    static Ref<GlobalManager> GetInstance() { return moduleInstance; }

    void ModuleInit() override;

    void ModuleUpdate() override { updateableModulesController.ControllerUpdate(); }

    void ModuleDestroy() override;

    template <class T>
    static T& CreateModule(bool updateable, bool autoInit)
    {
        T& module = static_cast<T&>(*owned.emplace_back(std::make_unique<T>()));
        AddModule(module, updateable, autoInit);
        return module;
    }

    template <class T>
    static T& CreateComponentModule(std::string_view objectName, bool updateable, bool autoInit)
    {
        T& module = FindObject(objectName)->Add<T>();
        AddModule(module, updateable, autoInit);
        return module;
    }

    static void AddModule(Ref<IModule> module, bool updateable, bool autoInit);

    // By exact class. A miss is logged and gives an empty handle.
    template <class T>
    static Ref<T> GetModule()
    {
        return GetModule(typeid(T)).template As<T>();
    }

    static Ref<IModule> GetModule(const std::type_info& type);

    // The module may be the caller: one that the registry made is freed at the end of the frame.
    static void DestroyModule(Ref<IModule> module);

private:
    static void InitializeModule(IModule& module, bool autoInit);
    static void RegisterModule(Ref<IModule> module, bool updateable);

    static void AddNonUpdateableModule(Ref<IModule> module) { modulesController.RegisterModule(module); }

    static void AppUpdateableModule(Ref<IModule> module) { updateableModulesController.RegisterModule(module); }

    static inline Ref<GlobalManager> moduleInstance;
    static inline ModulesListController modulesController;
    static inline ModulesListController updateableModulesController;
    static inline std::vector<std::unique_ptr<BaseModule>> owned;
};
