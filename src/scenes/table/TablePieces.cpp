/*
 * Shared parts of the table's templates: coloured slabs, trays, drop marks, drop targets, and a
 * component that shows a picture or label while a condition holds.
 */
#include "scenes/table/TablePieces.h"

#include "ui/input/DragAndDropZone.h"

namespace tg::TablePieces
{

namespace
{

class VisibleWhile final : public Component
{
public:
    explicit VisibleWhile(std::function<bool()> p_condition) : m_condition(std::move(p_condition)) {}

private:
    // Asks again at each late update, so the condition should be cheap and what it refers to must
    // live as long as the node. Only the Renderer is switched; the node itself stays active. It
    // must have a Renderer.
    void LateUpdate() override { node().Get<Renderer>()->SetEnabled(m_condition()); }

    std::function<bool()> m_condition;
};

} // namespace

Widget<Image> Slab(Node& p_parent, std::string p_name, Color p_color, float p_radius)
{
    return Fill(p_parent, std::move(p_name), p_color).Rounded(p_radius);
}

Widget<Image> Tray(Node& p_parent)
{
    const auto tray = Slab(p_parent, "Tray", theme::TealDark.WithAlpha(0.76f)).Floating();
    Plate(tray, "Rim", "Outline").Tint(theme::Brass.WithAlpha(0.45f))->m_detailScale = 0.6f;
    return tray;
}

Widget<Image> DropMarks(Node& p_parent) { return Picture(p_parent, "ui/ingame", "DropZone"); }

DragAndDropZone& AcceptDrops(Node& p_node)
{
    p_node.Add<HitArea>();
    auto& zone = p_node.Add<DragAndDropZone>();
    zone.m_type = DragZoneType::Drop;
    return zone;
}

void ShowWhile(Node& p_node, std::function<bool()> p_condition) { p_node.Add<VisibleWhile>(std::move(p_condition)); }

} // namespace tg::TablePieces
