#pragma once

/// The rewarded video that would unlock a chapter. No host supplies one, so it is never ready.
class RewardVideoAD {
public:
    static RewardVideoAD* getInstance() {
        static auto* instance = new RewardVideoAD;
        return instance;
    }

    bool videoReady() const { return false; }
    void playVideoAD() {}
};
