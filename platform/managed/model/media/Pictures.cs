using Zelkor.Zeduva.Effects;

namespace Zelkor.Zeduva
{
    /// <summary>The picture of a picture fill: the image it shows (none until given), the path of
    /// the file it is linked to (none: empty) and its image transforms, on its owner's slide.</summary>
    public partial class Picture : IZeduvaPicture, IHolderOf
    {
        internal Picture(ISlideComponent owner) => Owner = owner;

        object IHolderOf.Holder => Owner;

        [field: Link]
        internal ISlideComponent Owner { get; }

        public IPPImage Image
        {
            get => Links.Read(this, field);
            set => MediaUses.Store(this, ref field, value);
        }

        public string LinkPathLong { get; set; } = "";

        [MadeOnRead] private ImageTransformOperationCollection transforms;

        public IImageTransformOperationCollection ImageTransform => Transforms;

        internal ImageTransformOperationCollection Transforms =>
            transforms ?? MadeOnRead.Part(this, ref transforms, () => new ImageTransformOperationCollection(this));

        public IBaseSlide Slide => Owner?.Slide;

        public IPresentation Presentation => Owner?.Presentation;

        public ISlideComponent AsISlideComponent => this;

        public IPresentationComponent AsIPresentationComponent => this;
    }

    /// <summary>A picture in effect: its image, its link path (empty where none was given) and the
    /// views of its transforms in effect.</summary>
    public partial class PictureEffectiveData : IPictureEffectiveData
    {
        public PictureEffectiveData(IZeduvaPicture picture)
        {
            Image = picture.Image;
            LinkPathLong = picture.LinkPathLong ?? "";
            ImageTransform = picture.ImageTransform is ImageTransformOperationCollection transforms
                ? transforms.InEffect() : new ImageTransformOCollectionEffectiveData();
        }

        public IPPImage Image { get; }

        public string LinkPathLong { get; }

        public IImageTransformOCollectionEffectiveData ImageTransform { get; }
    }
}
