using Zelkor.Zeduva.Charts;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The base of the format and property objects. Each is a part of what made it (a shape, a
    /// slide, a format, a theme, a chart element, the presentation), and lies where that lies: its
    /// slide, presentation and chart are its owner's. A part made on its own lies nowhere until
    /// something takes it.
    /// </summary>
    public partial class PVIObject : IPart
    {
        /// <summary>What the object is a part of; null for one made on its own.</summary>
        internal virtual object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }
    }

    /// <summary>An object that is part of another without telling where it lies itself (a shape's
    /// style, the show settings): its parts lie where its owner lies.</summary>
    internal interface IPart
    {
        object Owner { get; set; }
    }

    /// <summary>Where a part lies, read from what holds it: a slide, presentation or chart answers
    /// itself, a component where it lies, any other part where its own owner lies.</summary>
    internal static class Owners
    {
        internal static IBaseSlide SlideOf(object owner) => owner switch
        {
            ISlideComponent component => component.Slide,
            IPart part => SlideOf(part.Owner),
            _ => null,
        };

        internal static IPresentation PresentationOf(object owner) => owner switch
        {
            IPresentationComponent component => component.Presentation,
            IPart part => PresentationOf(part.Owner),
            _ => null,
        };

        internal static IChart ChartOf(object owner) => owner switch
        {
            IChartComponent component => component.Chart,
            IPart part => ChartOf(part.Owner),
            _ => null,
        };

    }
}
