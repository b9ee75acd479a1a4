#include "engine/text/rich_text.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_fixture.h"

using namespace eng;

namespace {

class TextTest : public test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        CopyFonts();
    }
    Text* Label(const std::string& s, Vector2 size, float fontSize = 60) {
        Node* n = Box("Label", {0, 0}, size);
        auto* t = n->AddComponent<Text>();
        t->SetText(s);
        t->fontSize = fontSize;
        Frames(1);
        return t;
    }
};

TEST_F(TextTest, GlyphInfoOnAKnownString) {
    Text* t = Label("Hi 7", {600, 200});
    const TextMeshData& info = t->TextInfo();
    ASSERT_EQ(info.glyphs.size(), 4u);
    const char32_t expected[] = {U'H', U'i', U' ', U'7'};
    const int vertex[] = {0, 4, -1, 8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(info.glyphs[i].character, expected[i]);
        EXPECT_EQ(info.glyphs[i].vertexIndex, vertex[i]);
        EXPECT_EQ(info.glyphs[i].visible, vertex[i] >= 0);
        EXPECT_FLOAT_EQ(info.glyphs[i].baseline, info.glyphs[0].baseline);
    }
    EXPECT_EQ(info.vertices.size(), 12u);
    // Quads run bottom left, top left, top right, bottom right; glyphs go left to right inside the bounds.
    const auto& v = info.vertices;
    EXPECT_LT(v[0].position.x, v[2].position.x);
    EXPECT_LT(v[0].position.y, v[1].position.y);
    EXPECT_EQ(v[1].position.y, v[2].position.y);
    EXPECT_LT(v[2].position.x, v[4].position.x);
    EXPECT_FLOAT_EQ(info.bounds.x, v[0].position.x);
    EXPECT_GE(info.bounds.z, v[10].position.x);
    // Centred: the middle of the bounds is near the middle of the rectangle.
    EXPECT_NEAR((info.bounds.x + info.bounds.z) * 0.5f, 0, 10);
    EXPECT_NEAR((info.bounds.y + info.bounds.w) * 0.5f, 0, 20);
    // The "H" stands on the baseline and is about cap height tall.
    EXPECT_NEAR(v[0].position.y, info.glyphs[0].baseline, 1.5f);
    EXPECT_GT(v[1].position.y - v[0].position.y, 0.5f * 60);
}

TEST_F(TextTest, NineAlignmentsPlaceTheBlock) {
    Text* t = Label("Go", {800, 600});
    const Vector4 rect = t->LocalRect();
    for (int a = 0; a < 9; ++a) {
        t->alignment = static_cast<Alignment>(a);
        const Vector4 b = t->TextInfo().bounds;
        const float column = static_cast<float>(a % 3) * 0.5f, row = 1 - static_cast<float>(a / 3) * 0.5f;
        // The free space left and below the glyphs splits as the alignment says (within the font's side bearings
        // and descent).
        float freeX = rect.z - (b.z - b.x), freeY = rect.w - (b.w - b.y);
        EXPECT_NEAR(b.x - rect.x, freeX * column, 12) << a;
        EXPECT_NEAR(b.y - rect.y, freeY * row, 30) << a;
    }
}

TEST_F(TextTest, WrapsAtSpacesAndFitsTheRectangle) {
    Text* t = Label("one two three four five six", {300, 1000});
    const TextMeshData& info = t->TextInfo();
    ASSERT_GT(info.lines.size(), 1u);
    for (const TextLineInfo& line : info.lines) EXPECT_LE(line.width, 300.01f);
    // No word is split: every line starts with a letter after a space (or at the start).
    for (const TextLineInfo& line : info.lines) {
        char32_t first = info.glyphs[line.firstGlyph].character;
        EXPECT_NE(first, U' ');
        if (line.firstGlyph > 0) {
            EXPECT_EQ(info.glyphs[line.firstGlyph - 1].character, U' ');
        }
    }
    EXPECT_GT(t->PreferredWidth(), 300);
    EXPECT_NEAR(t->PreferredHeight(), info.size.y, 1e-3f);

    // A word longer than the line breaks inside it rather than running out.
    t->SetText("Supercalifragilistic");
    for (const TextLineInfo& line : t->TextInfo().lines) EXPECT_LE(line.width, 300.01f);

    // Best fit picks the largest size that fits, for a short and a long text.
    t->bestFit = true;
    t->minSize = 10;
    t->maxSize = 200;
    t->wrap = false;
    t->GetNode().Rect().sizeDelta = {500, 150};
    for (const char* s : {"COINS", "A much longer line of text"}) {
        t->SetText(s);
        const TextMeshData& fit = t->TextInfo();
        EXPECT_GT(fit.fontSize, 10);
        EXPECT_LE(fit.size.x, 500.01f);
        EXPECT_LE(fit.size.y, 150.01f);
        TextStyle bigger = t->Style();
        bigger.size = fit.fontSize + 1;
        Vector2 next = TextLayout::Measure(s, bigger, 0);
        EXPECT_TRUE(next.x > 500 || next.y > 150) << s;
    }
}

TEST_F(TextTest, RichTags) {
    auto chars = ParseRichText("a<color=red>b<b>c</b></color><size=20>d</size><i>e", true);
    ASSERT_EQ(chars.size(), 8u);  // a, b, c, d, the unknown tag "<i>" kept as written, e
    EXPECT_FALSE(chars[0].hasColor);
    EXPECT_TRUE(chars[1].hasColor);
    EXPECT_EQ(chars[1].color, Color(1, 0, 0));
    EXPECT_TRUE(chars[2].bold && chars[2].hasColor);
    EXPECT_FLOAT_EQ(chars[3].size, 20);
    EXPECT_FALSE(chars[3].hasColor);
    EXPECT_EQ(chars[4].character, U'<');
    EXPECT_EQ(chars[7].character, U'e');
    EXPECT_EQ(ParseRichText("<color=#00ff00>x", true)[0].color, Color(0, 1, 0));
    EXPECT_EQ(ParseRichText("<b>x", false).size(), 4u);  // tags off: all literal
    // Malformed UTF-8 becomes a replacement character instead of running past the end.
    EXPECT_EQ(DecodeUtf8("a\xE2\x88"), (std::u32string{U'a', 0xFFFD, 0xFFFD}));

    Text* t = Label("<color=#ff0000>R</color>W", {600, 200});
    t->SetColor({1, 1, 1, 0.5f});
    const TextMeshData& info = t->TextInfo();
    EXPECT_EQ(info.vertices[0].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(info.vertices[4].color, Color(1, 1, 1, 0.5f));

    // Capitals are shown, not stored, and leave the tags alone.
    Text* caps = Label("Give up? <color=#ff0000>now</color>", {900, 200});
    caps->allCaps = true;
    std::u32string shown;
    for (const GlyphInfo& g : caps->TextInfo().glyphs) shown += g.character;
    EXPECT_EQ(shown, U"GIVE UP? NOW");
    EXPECT_EQ(caps->TextInfo().glyphs.back().color, Color(1, 0, 0));
    EXPECT_EQ(caps->GetText(), "Give up? <color=#ff0000>now</color>");
}

TEST_F(TextTest, MissingGlyphsComeFromTheFallbackFont) {
    auto title = Assets::Load<Font>("fonts/CherryBomb-Regular");
    ASSERT_TRUE(title);
    ASSERT_FALSE(title->HasGlyph(U'∞'));
    const Font::Glyph* g = title->Find(U'∞');
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g->font, title.get());
    EXPECT_EQ(title->Find(U'5')->font, title.get());

    Text* t = Label("x∞", {600, 200});
    t->font = title;
    auto batch = Draw();
    // Two atlases, so two runs of triangles.
    ASSERT_EQ(batch.calls.size(), 2u);
    EXPECT_NE(batch.calls[0].texture, batch.calls[1].texture);
}

TEST_F(TextTest, OutlineDrawsBehindAndEditedVerticesAreDrawnAsPushed) {
    Text* t = Label("AB", {600, 200});
    t->outlineWidth = 3;
    t->outlineColor = {0, 0, 0.2f, 1};
    root->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto batch = Draw();
    ASSERT_EQ(batch.calls.size(), 1u);
    const auto& drawn = batch.calls[0].vertices;
    ASSERT_EQ(drawn.size(), (8u + 1) * 2 * 6);  // eight outline copies and the face, per glyph
    EXPECT_EQ(drawn.front().color, Color(0, 0, 0.2f, 0.5f));
    EXPECT_EQ(drawn.back().color, Color(1, 1, 1, 0.5f));

    // An effect moves the first glyph up; drawing keeps it there until the text changes.
    t->outlineWidth = 0;
    t->ForceMeshUpdate();
    const float before = t->Vertices()[0].position.y;
    for (int k = 0; k < 4; ++k) t->Vertices()[k].position.y += 10;
    t->UpdateVertexData();
    Frames(1);
    const float scale = canvas->Scale();
    auto moved = Draw();
    EXPECT_NEAR(moved.calls[0].vertices[0].position.y, t->GetNode().Position().y + (before + 10) * scale, 1e-4f);
    // Drawn again with nothing else changed: a further move and a fade still show.
    for (int k = 0; k < 4; ++k) t->Vertices()[k].position.y += 5;
    root->GetComponent<CanvasGroup>()->SetAlpha(0.25f);
    auto again = Draw();
    EXPECT_NEAR(again.calls[0].vertices[0].position.y, t->GetNode().Position().y + (before + 15) * scale, 1e-4f);
    EXPECT_EQ(again.calls[0].vertices[0].color, Color(1, 1, 1, 0.25f));
    t->SetText("AC");
    auto fresh = Draw();
    EXPECT_NEAR(fresh.calls[0].vertices[0].position.y, t->GetNode().Position().y + before * scale, 1e-4f);
}

TEST_F(TextTest, TextMeshDrawsInTheWorld) {
    Node* sign = Node::Create("Sign");
    sign->SetPosition({1, 2, 3});
    auto* mesh = sign->AddComponent<TextMesh>();
    mesh->SetText("12");
    mesh->characterSize = 0.01f;
    test::RecordingBatch batch;
    batch.camera = camera;
    mesh->Draw(batch);
    ASSERT_EQ(batch.calls.size(), 1u);
    for (const Vertex2D& v : batch.calls[0].vertices) {
        EXPECT_NEAR(v.position.x, 1, 0.4f);  // two digits at size 40: well under a unit wide
        EXPECT_NEAR(v.position.y, 2, 0.3f);
        EXPECT_FLOAT_EQ(v.position.z, 3);
    }
}

}  // namespace
