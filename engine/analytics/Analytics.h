#pragma once
// The outside analytics service. The game reports custom events (a name and named text,
// integer and real values, in order), tutorial progress, level-ups and real-money payments.
// No real service is reached: the simulated one writes each report it would send as a line
// to "analytics.log" in the persistent data folder, where a test or a person can read it.
// Before it is initialised (or when it never is) it accepts reports and drops them.
//
// Lines (values in JSON, parameters in the order given):
//     initialize
//     log on
//     custom FishingSuccessful {"FishID":"Carp","PullingTime":3,"AllReceivedFishes":1}
//     tutorial -1
//     levelup 2 {"Pearls":10,"Coins":40}
//     payment {"transactionId":"t-1","price":0.99,"productId":"HardCurrencyPackTier01","currency":"USD"}
//     push on
// The key and secret are never written anywhere.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/EngineSystem.h"

namespace engine {

using AnalyticsValue = std::variant<std::string, std::int32_t, double>;

// A custom event's parameters, in the order they were added; a repeated key replaces the value.
class AnalyticsParameters {
public:
    void Add(const std::string& key, AnalyticsValue value);
    const std::vector<std::pair<std::string, AnalyticsValue>>& Items() const { return _items; }

private:
    std::vector<std::pair<std::string, AnalyticsValue>> _items;
};

struct AnalyticsPushCallbacks {
    std::function<void(const std::string& token)> tokenReceived;
    std::function<void(const std::string& error)> tokenFailed;
    std::function<void(const std::map<std::string, std::string>& data)> pushReceived;
    std::function<void(const std::string& message, const std::string& actionButton)> pushOpened;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Initialize(const std::string& key, const std::string& secret) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    virtual void SendCustom(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void ReportTutorial(std::int32_t step) = 0;
    virtual void ReportLevelUp(std::int32_t level, const std::vector<std::pair<std::string, std::int32_t>>& resources) = 0;
    virtual void ReportPayment(const std::string& transactionId, float price, const std::string& productId,
                               const std::string& currencyCode) = 0;
    virtual void EnablePushNotifications(AnalyticsPushCallbacks callbacks) = 0;
};

// The stand-in service: writes what it would send to LogFileName.
class SimulatedAnalytics final : public IAnalyticsService {
public:
    static constexpr const char* LogFileName = "analytics.log";
    static constexpr int MaxLogLines = 2000;
    static constexpr int KeptLogLines = 1500;

    void Initialize(const std::string& key, const std::string& secret) override;
    bool IsInitialized() const override { return _initialized; }
    void SetLogEnabled(bool enabled) override;
    void SendCustom(const std::string& name, const AnalyticsParameters& parameters) override;
    void ReportTutorial(std::int32_t step) override;
    void ReportLevelUp(std::int32_t level, const std::vector<std::pair<std::string, std::int32_t>>& resources) override;
    void ReportPayment(const std::string& transactionId, float price, const std::string& productId,
                       const std::string& currencyCode) override;
    void EnablePushNotifications(AnalyticsPushCallbacks callbacks) override;

    // Reports accepted before initialisation and dropped.
    int DroppedCount() const { return _dropped; }
    // A push message arriving, as the device would hand it over (tests).
    const AnalyticsPushCallbacks& PushCallbacks() const { return _push; }

private:
    void Write(const std::string& line);
    bool Accept();

    bool _initialized = false;
    int _dropped = 0;
    int _logLines = -1;
    AnalyticsPushCallbacks _push;
};

// The run's analytics service; the simulated one unless another was installed.
class Analytics : public EngineSystem {
public:
    static Analytics& Current();
    static IAnalyticsService& Service() { return Current().Get(); }

    IAnalyticsService& Get() { return *_service; }
    void SetService(std::unique_ptr<IAnalyticsService> service) { _service = std::move(service); }

private:
    std::unique_ptr<IAnalyticsService> _service = std::make_unique<SimulatedAnalytics>();
};

}  // namespace engine
