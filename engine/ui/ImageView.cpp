/*
 * Loads a picture, takes its size and draws it centred.
 */
#include "engine/ui/ImageView.h"

namespace vorla::ui {

ImageView* ImageView::create(const std::string& picture, PictureSource source) {
    ImageView* view = create();
    view->loadTexture(picture, source);
    return view;
}

void ImageView::loadTexture(const std::string& picture, PictureSource source) {
    m_Picture = loadPicture(picture, source);
    // Overrides any size set before, so a different size has to be set after loading.
    setContentSize(m_Picture->getSize());
}

void ImageView::draw(Renderer& renderer, const Transform& transform, Color4B tint) {
    drawCentred(m_Picture, renderer, transform, tint);
}

}  // namespace vorla::ui
