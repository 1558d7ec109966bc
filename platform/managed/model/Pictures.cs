using Zelkor.Zeduva.Effects;

namespace Zelkor.Zeduva
{
    /// <summary>The picture of a picture fill: the image it shows (none until given), the path of
    /// the file it is linked to (none: empty) and its image transforms, on its owner's slide.</summary>
    public partial class Picture : IZeduvaPicture
    {
        internal Picture(ISlideComponent owner) => Owner = owner;

        internal ISlideComponent Owner { get; }

        public IPPImage Image { get; set; }

        public string LinkPathLong { get; set; } = "";

        /// <summary>The transforms stand for the effects module's collection, which holds none here.</summary>
        public IImageTransformOperationCollection ImageTransform { get; } = new ImageTransforms();

        public IBaseSlide Slide => Owner?.Slide;

        public IPresentation Presentation => Owner?.Presentation;

        public ISlideComponent AsISlideComponent => this;

        public IPresentationComponent AsIPresentationComponent => this;

        internal void CopyFrom(IZeduvaPicture other) => (Image, LinkPathLong) = (other.Image, other.LinkPathLong);

        private sealed class ImageTransforms : IImageTransformOperationCollection { }
    }

    /// <summary>A picture in effect: its image and its link path (empty where none was given).</summary>
    public class PictureEffectiveData : IPictureEffectiveData
    {
        public PictureEffectiveData(IZeduvaPicture picture)
        {
            Image = picture.Image;
            LinkPathLong = picture.LinkPathLong ?? "";
        }

        public IPPImage Image { get; }

        public string LinkPathLong { get; }

        public IImageTransformOCollectionEffectiveData ImageTransform { get; } = new ImageTransformsInEffect();

        private sealed class ImageTransformsInEffect : IImageTransformOCollectionEffectiveData { }
    }
}
