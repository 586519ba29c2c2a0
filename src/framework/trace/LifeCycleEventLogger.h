#pragma once

#include "framework/Framework.h"

namespace tg
{

/// Attach it to a node to see that node's life in the log.
class LifeCycleEventLogger final : public Component
{
    void Awake() override { Report("Awake"); }
    void Start() override { Report("Start"); }
    void OnEnable() override { Report("OnEnable"); }
    void OnDisable() override { Report("OnDisable"); }
    void OnDestroy() override { Report("OnDestroy"); }

    void Report(const char* p_event) const { Trace::TLog("LifeCycleEventLogger", "{0} - {1}", name(), p_event); }
};

} // namespace tg
