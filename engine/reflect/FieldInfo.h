#pragma once
// One described field of a class, type-erased. The object pointer is the most derived object of the
// described class (what dynamic_cast<void*> gives for a component).
#include <functional>
#include <memory>
#include <string>

#include "engine/reflect/FieldCodec.h"

namespace engine {

class FieldInfo {
public:
    FieldInfo(std::string name, bool persisted) : name_(std::move(name)), persisted_(persisted) {}
    virtual ~FieldInfo() = default;

    const std::string& Name() const { return name_; }
    bool Persisted() const { return persisted_; }

    virtual OrderedJson Write(const void* object) const = 0;
    // Reads straight into the field (scene files: the object is new, a refused scene is thrown away).
    virtual bool Read(void* object, const Json& value, const ReadContext& ctx) const = 0;
    // Reads into a staging value; the returned action stores it. Empty when the value is wrong.
    virtual std::function<void()> Stage(void* object, const Json& value, const ReadContext& ctx) const = 0;
    virtual void Copy(const void* from, void* to, const CopyContext& ctx) const = 0;

private:
    std::string name_;
    bool persisted_;
};

template <class T, class V>
class MemberField final : public FieldInfo {
public:
    template <class B>
    MemberField(std::string name, bool persisted, V B::*member)
        : FieldInfo(std::move(name), persisted), member_(static_cast<V T::*>(member)) {}

    OrderedJson Write(const void* object) const override { return FieldCodec<V>::Write(Of(object)); }
    bool Read(void* object, const Json& value, const ReadContext& ctx) const override {
        return FieldCodec<V>::Read(value, Of(object), ctx);
    }
    std::function<void()> Stage(void* object, const Json& value, const ReadContext& ctx) const override {
        V staged = Of(object);
        if (!FieldCodec<V>::Read(value, staged, ctx)) return {};
        return [&field = Of(object), staged = std::move(staged)]() mutable { field = std::move(staged); };
    }
    void Copy(const void* from, void* to, const CopyContext& ctx) const override {
        FieldCodec<V>::Copy(Of(from), Of(to), ctx);
    }

private:
    V& Of(void* object) const { return static_cast<T*>(object)->*member_; }
    const V& Of(const void* object) const { return static_cast<const T*>(object)->*member_; }
    V T::*member_;
};

// A field described by a base class, used through the derived class's object pointer.
template <class T, class B>
class InheritedField final : public FieldInfo {
public:
    explicit InheritedField(std::unique_ptr<FieldInfo> inner)
        : FieldInfo(inner->Name(), inner->Persisted()), inner_(std::move(inner)) {}

    OrderedJson Write(const void* object) const override { return inner_->Write(Base(object)); }
    bool Read(void* object, const Json& value, const ReadContext& ctx) const override {
        return inner_->Read(Base(object), value, ctx);
    }
    std::function<void()> Stage(void* object, const Json& value, const ReadContext& ctx) const override {
        return inner_->Stage(Base(object), value, ctx);
    }
    void Copy(const void* from, void* to, const CopyContext& ctx) const override {
        inner_->Copy(Base(from), Base(to), ctx);
    }

private:
    static void* Base(void* o) { return static_cast<B*>(static_cast<T*>(o)); }
    static const void* Base(const void* o) { return static_cast<const B*>(static_cast<const T*>(o)); }
    std::unique_ptr<FieldInfo> inner_;
};

}  // namespace engine
