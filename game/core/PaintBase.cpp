/*
 * Describes, writes and reads one colour as a nested record. The field names in Schema,
 * GetObjectData and SetObjectData must stay in step, or a written paint no longer reads back.
 */
#include "game/core/PaintBase.h"

#include "game/core/GetValue.h"

namespace Game {

using Engine::RecordType;

const Engine::RecordSchema& PaintBase::Schema() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // after the call.
    static const Engine::RecordSchema schema =
        Engine::RecordSchema()
            .Class(ClassName, {{"diffuse", RecordType::Object}})
            .Class("Color", {{"r", RecordType::Float}, {"g", RecordType::Float}, {"b", RecordType::Float},
                             {"a", RecordType::Float}});
    return schema;
}

void PaintBase::GetObjectData(Engine::RecordObject& info) const {
    auto c = std::make_shared<Engine::RecordObject>("Color");
    c->AddFloat("r", diffuse.r);
    c->AddFloat("g", diffuse.g);
    c->AddFloat("b", diffuse.b);
    c->AddFloat("a", diffuse.a);
    info.AddObject("diffuse", "Color", c);
}

void PaintBase::SetObjectData(const Engine::RecordObject& info) {
    std::shared_ptr<const Engine::RecordObject> c;
    GetValue::MyGetObject(info, c, "diffuse");
    // Without a nested colour the paint keeps its current diffuse.
    if (!c) return;
    GetValue::MyGetFloat(*c, diffuse.r, "r");
    GetValue::MyGetFloat(*c, diffuse.g, "g");
    GetValue::MyGetFloat(*c, diffuse.b, "b");
    GetValue::MyGetFloat(*c, diffuse.a, "a");
}

} // namespace Game
