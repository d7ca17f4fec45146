#pragma once
// A fixed bilingual notice that a control of the scene shows. Only "RUS" and "ENG" show anything here:
// the two codes are tested one after the other, and any other code shows nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ClassDescription.h"

class Messager;

class MessagerComponent : public engine::Component {
public:
    std::string nameRus;
    std::string nameEng;
    std::string descRus;
    std::string descEng;

    void SendStandartMessage();

    // Finds the window factory by its tag, once.
    void OnStart() override;

    static void Describe(engine::ClassDescription<MessagerComponent>& d);

private:
    engine::Ref<Messager> messager;
};
