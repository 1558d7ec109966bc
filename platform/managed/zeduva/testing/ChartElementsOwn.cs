namespace Zelkor.Zeduva.Charts.Testing
{
    /// <summary>
    /// Chart elements of managed types that no Python type is registered for, so that a result
    /// declared as one of their interfaces comes back as that interface's own wrapper (hand them over
    /// with ChartsProbe.Element("Testing.&lt;name&gt;")).
    /// </summary>
    public sealed class OwnTitle : ChartTitle { }

    /// <summary>A plot area of its own: laid out and reporting its actual layout.</summary>
    public sealed class OwnPlotArea : ChartPlotArea { }

    /// <summary>An axis of its own.</summary>
    public sealed class OwnAxis : Axis { }

    /// <summary>An axes manager of its own.</summary>
    public sealed class OwnAxesManager : AxesManager { }

    /// <summary>An axis format of its own.</summary>
    public sealed class OwnAxisFormat : AxisFormat { }

    /// <summary>A 3-D rotation of its own.</summary>
    public sealed class OwnRotation : Rotation3D { }
}
