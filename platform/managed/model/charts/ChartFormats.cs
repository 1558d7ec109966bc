namespace Zelkor.Zeduva.Charts
{
    /// <summary>The format of a chart element: a fill, a line, an effect and a 3-D format of its
    /// own, each made on first read and saying nothing until told. It lies where its element lies.</summary>
    public partial class Format : PVIObject, ISlideComponent, IPresentationComponent, IFormat
    {
        [MadeOnRead] private FillFormat fill;
        [MadeOnRead] private LineFormat line;
        [MadeOnRead] private EffectFormat effect;
        [MadeOnRead] private ThreeDFormat effect3D;

        public Format()
        {
        }

        /// <summary>The format of the element `owner`.</summary>
        public Format(ISlideComponent owner) => Owner = owner;

        public IFillFormat Fill => fill ?? Parts.Store(this, ref fill, MadeOnRead.Made(() => new FillFormat(this)));

        public ILineFormat Line => line ?? Parts.Store(this, ref line, MadeOnRead.Made(() => new LineFormat(this)));

        public IEffectFormat Effect => effect ?? Parts.Store(this, ref effect, MadeOnRead.Made(() => new EffectFormat(this)));

        public IThreeDFormat Effect3D => effect3D ?? Parts.Store(this, ref effect3D, MadeOnRead.Made(() => new ThreeDFormat(this)));
    }
}
