using Zelkor.Zeduva;

namespace Zelkor.Zeduva.Effects
{
    /// <summary>
    /// The base of the image transforms: a transform lies where what holds it lies (a picture's
    /// list of transforms), and on no slide while it stands alone.
    /// </summary>
    public partial class ImageTransformOperation
    {
        /// <summary>What holds the transform, or null.</summary>
        internal ISlideComponent Owner { get; set; }

        public new IBaseSlide Slide => Owner?.Slide;

        public new IPresentation Presentation => Owner?.Presentation;
    }
}
