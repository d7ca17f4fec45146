#pragma once
// Base of everything a Ref can point at. The lifeline is shared with every Ref to this object and is
// cut when the object is destroyed, so references read as empty although nobody cleared them.
#include <memory>

namespace engine {

class Referable;

struct Lifeline {
    Referable* target = nullptr;
};

class Referable {
public:
    Referable() : lifeline_(std::make_shared<Lifeline>(Lifeline{this})) {}
    virtual ~Referable() { lifeline_->target = nullptr; }
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    const std::shared_ptr<Lifeline>& GetLifeline() const { return lifeline_; }
    // True once destruction was asked for; the object may still be in memory until the frame ends.
    bool IsCut() const { return lifeline_->target == nullptr; }

protected:
    void CutLifeline() { lifeline_->target = nullptr; }

private:
    std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace engine
