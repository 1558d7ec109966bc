using System.Linq;
using Zelkor.Zeduva.Theme;

namespace Zelkor.Zeduva
{
    /// <summary>What every slide shares. A slide is its own themeable object and slide component,
    /// and the slide of itself; two slides are equal when they are the same object.</summary>
    public partial class BaseSlide : IBaseSlide, IThemeable, ISlideComponent, IPresentationComponent
    {
        private ICustomData customData;

        public void JoinPortionsWithSameFormatting() { }

        public void JoinPortionsWithSameFormatting(IShapeCollection collection) { }

        public bool Equals(IBaseSlide slide) => ReferenceEquals(this, slide);

        public IThemeEffectiveData CreateThemeEffective() => null;

        public IShape FindShapeByAltText(string alt_text) => null;

        private IShapeCollection shapes;

        public IShapeCollection Shapes => shapes ??= new ShapeCollection(this);

        private IControlCollection controls;

        public IControlCollection Controls
        {
            get => controls ??= new ControlCollection(this);
            set => controls = value;
        }

        public string Name { get; set; }

        public uint SlideId { get; set; }

        public ICustomData CustomData => customData ??= new CustomData();

        public IAnimationTimeLine Timeline { get; set; }

        public IZeduvAhowTransition ZeduvAhowTransition { get; set; } = new ZeduvAhow.ZeduvAhowTransition();

        private IBackground background;

        public IBackground Background => background ??= new Background(this);

        private IHyperlinkQueries hyperlinkQueries;

        public IHyperlinkQueries HyperlinkQueries
        {
            get => hyperlinkQueries ??= new HyperlinkQueries(() => Shapes.Cast<IShape>());
            set => hyperlinkQueries = value;
        }

        public bool ShowMasterShapes { get; set; }

        public IPresentation Presentation { get; set; }

        public IThemeable AsIThemeable => this;

        public ISlideComponent AsISlideComponent => this;

        public IBaseSlide Slide => this;

        public IPresentationComponent AsIPresentationComponent => this;
    }
}
