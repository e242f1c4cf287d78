/*
 * Declares the picture widget that loading bars build on, with the picture kept in a handle.
 */
#pragma once

#include "engine/ui/Widget.h"

namespace vorla::ui {

/// A widget that shows a picture and takes its size.
class ImageView : public Widget {
public:
    static ImageView* create() { return vorla::create<ImageView>(); }
    static ImageView* create(const std::string& picture, PictureSource source = PictureSource::Frame);

    std::string getDescription() const override { return "ImageView"; }

    void loadTexture(const std::string& picture, PictureSource source);
    // Null until loadTexture is called, so subclasses that draw the picture themselves have to
    // check it.
    SpriteFrame* getPicture() const { return m_Picture; }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color4B tint) override;

private:
    Handle<SpriteFrame> m_Picture;
};

}  // namespace vorla::ui
